#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "core/LauncherData.h"

namespace zefra::launcher {

// An account list item: the name padded with blanks to 100 characters, then
// the key. The key rides beyond the visible part and identifies the account.
QString accountItem(const AccountRow& row);
// The key of an item: its characters 101 to 150, trimmed.
QString accountItemKey(const QString& item);
// Height of the account list for `count` items: 35, plus 28 for each item after the first.
int accountListHeight(int count);

// The short date format must hold a four-digit year written "yyyy" (case matters).
bool shortDateFormatValid(const QString& shortDateFormat);
QString shortDateFormatMessage();

// Mondays from 16 h on the launcher reminds the user to back up the program folder.
bool backupReminderDue(const QDateTime& now);
QString backupReminderMessage(const QString& programFolder);

// Makes the account of `item` current: fills the current-account globals from
// every row whose key matches (the last one wins) after clearing pubAPP_KEY;
// the secret comes from `revealSecret`, asked once, for the winning row.
// Returns the contract e-mail of the last matching row (empty when none).
QString makeAccountCurrent(const QString& item, const std::vector<AccountRow>& rows,
                           const std::function<QString(const AccountRow&)>& revealSecret);

// The label app's settings file, pubPATH + "Etiquetas/_PARAMETROS.ini".
QString labelParametersFile();
// After the label app closes: APP=NOVO in section GERAL of that file; creates
// the folder and the file when missing. Raises IniWriteError when it cannot write.
void markLabelAppNew();

// Where the terms-of-use page is: key URL_TERMOS_USO of section GERAL of
// "Config.INI" in the program folder, or the maker's page when not set.
QString termsOfUseAddress();
QString defaultTermsOfUseAddress();
// Only an https address is opened.
bool termsOfUseAddressValid(const QString& address);

}  // namespace zefra::launcher
