#pragma once

#include "platform/dataset/ClientDataSet.h"

namespace zefra {

// Keeps a dataset's views from redrawing while it is filled, and tells them
// once at the end, whatever happens.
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
