#pragma once

#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// The fill guard: keeps a dataset's views from redrawing while it is filled
// or walked, and tells them once at the end, whatever happens, so a fill
// that throws half-way leaves no grid switched off. Guards nest as
// DisableControls does. The dataset must outlive the guard.
class ControlesDesligados {
public:
    explicit ControlesDesligados(TClientDataSet& dataSet) : dataSet_(dataSet) {
        dataSet_.DisableControls();
    }
    ~ControlesDesligados() { dataSet_.EnableControls(); }
    ControlesDesligados(const ControlesDesligados&) = delete;
    ControlesDesligados& operator=(const ControlesDesligados&) = delete;

private:
    TClientDataSet& dataSet_;
};

}  // namespace zefra
