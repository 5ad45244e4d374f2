#pragma once

#include <QList>
#include <cstdint>
#include <optional>

#include "labels/LayoutEtq.h"

namespace zefra {

// One undo step: the items as they were, or, for a version restore, the
// whole layout as it was shown (size, paper and printer included).
struct PassoUndo {
    TItensEtq itens;
    std::optional<TLayoutEtq> layout;
};

// The layout editor's undo list: at most 50 steps, oldest first. Changes that
// come from one control (the key) less than 1.5 s apart join one step; the
// time is the clock seam's tick count, so tests drive it with a fake clock.
class UndoEtq {
public:
    static constexpr int kMaxPassos = 50;
    static constexpr std::uint64_t kJuntaMs = 1500;
    using Chave = int;
    static constexpr Chave kSemChave = 0;  // always a step of its own

    // Keeps a copy of the items, unless the key is the last step's and less
    // than 1.5 s passed since that step or the last change it absorbed.
    void GuardaUndo(Chave chave, const TItensEtq& itens);
    // Keeps the whole layout as one step of its own.
    void GuardaLayout(const TLayoutEtq& layout);
    // The newest step, taken off the list; nothing when the list is empty.
    // The next change starts a step of its own.
    std::optional<PassoUndo> Desfazer();
    void Limpa();
    int Tamanho() const { return int(passos_.size()); }
    bool Vazio() const { return passos_.isEmpty(); }
    const QList<PassoUndo>& passos() const { return passos_; }

private:
    void acrescenta(PassoUndo passo, Chave chave);

    QList<PassoUndo> passos_;
    Chave ultChave_ = kSemChave;
    std::uint64_t ultTick_ = 0;
};

}  // namespace zefra
