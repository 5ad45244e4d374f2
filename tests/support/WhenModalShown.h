#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace zefra::test {

// Once a modal window is up, runs `inspect` on it and closes it, so that the
// modal run returns. Gives up after two seconds so no test hangs.
inline void whenModalShown(std::function<void(QWidget*)> inspect) {
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*ticks > 400) timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        inspect(modal);
        modal->close();
    });
    timer->start();
}

}  // namespace zefra::test
