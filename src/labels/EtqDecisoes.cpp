/*
 * Builds the hooks that settle a view's content or visibility from the current data row just
 * before it prints. Each factory captures its arguments by value, so a hook stays usable after the
 * layout item it was made from is gone. The content hooks leave a view of another kind untouched,
 * while the condition hook works on any kind through viewBase. Exceptions from reading a field are
 * caught inside the hook, so one bad value affects one view and not the whole run.
 */
#include "labels/EtqDecisoes.h"

#include <cmath>

#include "labels/EtqFonte.h"
#include "labels/LayoutEtq.h"
#include "platform/report/Picture.h"
#include "platform/report/ReportError.h"

namespace zefra {

using report::BeforePrint;
using report::FieldRef;
using report::ReportRow;
using report::ReportView;

report::BeforePrint EtqTextoQR(const FieldRef& campo, const QString& prefixo,
                               const QString& sufixo) {
    return [=](ReportView& view, const ReportRow& row) {
        auto* code = std::get_if<report::BarcodeView>(&view);
        if (!code) return;
        try {
            code->text = prefixo + report::ReportValueText(row.value(campo)) + sufixo;
        } catch (const std::exception&) {
            code->text.clear();
        }
    };
}

report::BeforePrint EtqImagemDoCampo(const FieldRef& campo,
                                     std::shared_ptr<EtqCacheImagens> cache) {
    return [=](ReportView& view, const ReportRow& row) {
        auto* picture = std::get_if<report::PictureView>(&view);
        if (!picture) return;
        // Emptied before the path is read, because the early return for a blank path relies on it.
        picture->picture = QImage();
        try {
            const QString path = report::ReportValueText(row.value(campo)).trimmed();
            if (path.isEmpty()) return;
            // Read for the size it prints at: one entry per file and box.
            const QSizeF box = picture->rect.size();
            // The path is joined after the arg() calls, so a "%1" in a file name is not taken for
            // a placeholder. The same file in two box sizes makes two entries.
            const QString key = QStringLiteral("%1x%2|").arg(box.width()).arg(box.height()) + path;
            auto it = cache->constFind(key);
            if (it == cache->constEnd()) it = cache->insert(key, report::ReadPicture(path, box));
            picture->picture = it.value();
        } catch (const std::exception&) {
            picture->picture = QImage();
        }
    };
}

report::BeforePrint EtqReducao(const FieldRef& campo, int extra, double fator, double larguraMm,
                               double alturaMm, int tamanho, bool quebra) {
    return [=](ReportView& view, const ReportRow& row) {
        auto* text = std::get_if<report::TextView>(&view);
        if (!text) return;
        // Starts again from extra on each label, and the fit below starts from tamanho, so a short
        // value after a long one gets its full size back.
        int n = extra;
        try {
            n += int(report::ReportValueText(row.value(campo)).size());
        } catch (const std::exception&) {
            // the count stays without the value
        }
        const double s = EtqFonteQueCabe(fator, larguraMm, alturaMm, n, tamanho, quebra);
        // The fit moves in half points: 7.5 becomes 7, and the result is at least 5.
        text->font.sizePt = std::trunc(s);
    };
}

bool EtqCondicaoAtendida(int condTipo, const QVariant& valor) {
    switch (condTipo) {
        case ctPreenchido:
            return !report::ReportValueText(valor).trimmed().isEmpty();
        case ctVazio:
            return report::ReportValueText(valor).trimmed().isEmpty();
        case ctMaiorQueZero: {
            const std::optional<double> n = report::ReportValueNumber(valor);
            return n && *n > 0;
        }
        default:
            return true;
    }
}

report::BeforePrint EtqCondicao(const FieldRef& campo, int condTipo) {
    return [=](ReportView& view, const ReportRow& row) {
        bool ok = true;
        // These codes repeat the cases of EtqCondicaoAtendida. A new condition must be added in
        // both places, or this test shows the view without reading the field.
        if (condTipo != ctPreenchido && condTipo != ctVazio && condTipo != ctMaiorQueZero) {
            report::viewBase(view).visible = ok;  // nothing to look at
            return;
        }
        try {
            ok = EtqCondicaoAtendida(condTipo, row.value(campo));
        } catch (const std::exception&) {
            // A field that cannot be read hides the view, even under ctVazio.
            ok = false;
        }
        report::viewBase(view).visible = ok;
    };
}

}  // namespace zefra
