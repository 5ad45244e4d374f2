/*
 * Holds the launcher's rules apart from any window: building and decoding account list items,
 * switching the current account, the date format and backup checks, and finding the terms-of-use
 * page. The account functions depend on each other, since makeAccountCurrent finds its row through
 * the key that accountItem placed in the item. Paths start from the global pubPATH, which must be
 * set beforehand.
 */
#include "launcher/LauncherLogic.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/UDMGlobals.h"
#include "core/UFuncoes.h"
#include "platform/ini/IniFile.h"

namespace zefra::launcher {

// Adding 200 blanks and cutting at 100 gives exactly 100 characters for a name of any length, so a
// long name is cut and the key starts at index 100, where accountItemKey reads it.
QString accountItem(const AccountRow& row) {
    return (row.ds_app + QString(200, QLatin1Char(' '))).left(100) + row.cd_key;
}

// An item of 100 characters or fewer gives an empty key, and a key is read only up to 50
// characters.
QString accountItemKey(const QString& item) {
    return Alltrim(item.mid(100, 50));
}

// Three items give 35 + 28 * 2 = 91; an empty list is as high as one item.
int accountListHeight(int count) {
    return count <= 1 ? 35 : 35 + 28 * (count - 1);
}

bool shortDateFormatValid(const QString& shortDateFormat) {
    return shortDateFormat.contains(QStringLiteral("yyyy"), Qt::CaseSensitive);
}

QString shortDateFormatMessage() {
    return QStringLiteral("O formato de data é inválido. Verifique as configurações do windows") +
           QChar(13) + QStringLiteral("Formato correto: dd/mm/aaaa");
}

bool backupReminderDue(const QDateTime& now) {
    return now.date().dayOfWeek() == Qt::Monday && now.time().hour() >= 16;
}

QString backupReminderMessage(const QString& programFolder) {
    return QStringLiteral("Faça o backup da pasta ") + programFolder + QChar(13) + QChar(13) +
           QStringLiteral(
               "O backup é simples, basta copiar a PASTA INTEIRA para um pendrive ou outro HD.  "
               "Guarde o backup em local seguro, será útil para futuras "
               "instalações/reinstalações do aplicativo.");
}

// When no row matches, only pubAPP_KEY changes; the other globals keep the previous account's
// values.
QString makeAccountCurrent(const QString& item, const std::vector<AccountRow>& rows,
                           const std::function<QString(const AccountRow&)>& revealSecret) {
    const QString key = accountItemKey(item);
    pubAPP_KEY.clear();
    // No early exit: with duplicate keys the last matching row wins.
    const AccountRow* current = nullptr;
    for (const AccountRow& row : rows)
        if (Alltrim(row.cd_key) == key) current = &row;
    if (!current) return {};
    const AccountRow& row = *current;
    pubAPP_CODIGO = Alltrim(row.cd_codigo);
    pubAPP_KEY = Alltrim(row.cd_key);
    // Without a revealSecret function the stored field is used as it is.
    pubAPP_SECRET = Alltrim(revealSecret ? revealSecret(row) : row.cd_secret);
    pubAPP_CNPJ = Alltrim(row.cd_cnpj);
    pubAPP_NOME = fInitCap(row.ds_app);
    pubLOGO = pubPATH + QStringLiteral("logo_") + pubAPP_KEY + QStringLiteral(".jpg");
    return row.emailcontrato;
}

QString labelParametersFile() {
    return pubPATH + QStringLiteral("Etiquetas/_PARAMETROS.ini");
}

void markLabelAppNew() {
    const QString file = labelParametersFile();
    // A fresh installation may not have the labels folder yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    fGravarINI(file, QStringLiteral("GERAL"), QStringLiteral("APP"), QStringLiteral("NOVO"));
}

QString defaultTermsOfUseAddress() {
    return QStringLiteral("https://www.tavmor.com.br/termos-de-uso");
}

QString termsOfUseAddress() {
    const QString value =
        Alltrim(fLerINI(pubPATH + QStringLiteral("Config.INI"), QStringLiteral("GERAL"),
                        QStringLiteral("URL_TERMOS_USO")));
    return value.isEmpty() ? defaultTermsOfUseAddress() : value;
}

// Strict parsing rejects malformed text instead of repairing it, and an address without a host is
// refused too.
bool termsOfUseAddressValid(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() &&
           url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

}  // namespace zefra::launcher
