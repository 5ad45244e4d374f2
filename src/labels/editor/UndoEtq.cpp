/*
 * Keeps copies of the items taken before each change and hands them back newest first, while the
 * last key and its tick decide whether a change joins the previous step.
 */
#include "labels/editor/UndoEtq.h"

#include "platform/clock/Clock.h"

namespace zefra {

void UndoEtq::GuardaUndo(Chave chave, const TItensEtq& itens) {
    const std::uint64_t agora = appClock().tickCount();
    // Each joined change restarts the wait: changes at 0, 1000 and 2000 ms form one step, and the
    // copy from before the first is kept.
    if (chave != kSemChave && chave == ultChave_ && agora - ultTick_ < kJuntaMs) {
        ultTick_ = agora;  // the change joins the step before it
        return;
    }
    acrescenta(PassoUndo{itens, std::nullopt}, chave);
}

void UndoEtq::GuardaLayout(const TLayoutEtq& layout) {
    acrescenta(PassoUndo{layout.Itens, layout}, kSemChave);
}

void UndoEtq::acrescenta(PassoUndo passo, Chave chave) {
    ultChave_ = chave;
    ultTick_ = appClock().tickCount();
    passos_.append(std::move(passo));
    while (passos_.size() > kMaxPassos) passos_.removeFirst();
}

std::optional<PassoUndo> UndoEtq::Desfazer() {
    if (passos_.isEmpty()) return std::nullopt;
    // Without this, a quick change in the same control would join a step that has just been taken
    // off.
    ultChave_ = kSemChave;
    return passos_.takeLast();
}

void UndoEtq::Limpa() {
    passos_.clear();
    ultChave_ = kSemChave;
}

}  // namespace zefra
