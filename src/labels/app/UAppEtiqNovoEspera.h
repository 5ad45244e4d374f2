#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "labels/app/ControlesEtq.h"

class QFrame;
class QLabel;
class QWidget;

namespace zefra {

// The label window's wait window `F`: a borderless 600 x 200 window centred
// on the screen, its frame `Borda` in the tooltip colour and the message
// `MSG` in 11-point bold, centred. While it is up the other windows take no
// input. Escape presses are caught (and kept from closing anything) by an
// application event filter for as long as this object lives.
class TAmbienteJanelaEtq : public QObject, public TAmbienteEtq {
    Q_OBJECT
public:
    TAmbienteJanelaEtq();
    ~TAmbienteJanelaEtq() override;

    void abreEspera() override;
    void mensagemEspera(const QString& texto) override;
    void fechaEspera() override;
    bool esperaAberta() const override { return F_ != nullptr; }
    void processaMensagens() override;
    bool escPressionado() override { return esc_; }
    void limpaEsc() override { esc_ = false; }

    // The wait window while it is up (tests and the screenshot look at it).
    QWidget* F() const { return F_.get(); }
    QLabel* MSG() const { return MSG_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QWidget> F_;
    QFrame* Borda_ = nullptr;
    QLabel* MSG_ = nullptr;
    bool esc_ = false;
};

}  // namespace zefra
