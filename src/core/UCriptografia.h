#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include "platform/error/EZefra.h"

namespace zefra {

// Setting values that must not stand in plain text in the INI files (the
// MySQL password). Written as "v2:" (AES-256-CBC + HMAC-SHA256 under keys
// derived from the master secret); read back from "v2:", from "dp:" (the
// Windows data-protection API, current user) and from the older hexadecimal
// form without prefix.

class ECripto : public EZefra {
public:
    using EZefra::EZefra;
};

// The installation's master passphrase; empty means the program's built-in
// secret. Filled from the setting on first use (see pCarregarSenhaCripto).
extern QString pubCriptoSenha;
// Why the last read failed; cleared at the start of every read.
extern QString pubCriptoUltimoErro;

// Mode "C" (trimmed, any case) enciphers, "D" reads back; any other mode gives "".
QString fCriptografia(const QString& mode, const QString& text);
// The "v2:" form of the text; "" for "". Raises ECripto when a cryptographic
// step fails.
QString fCriptografar(const QString& text);
// The "v2:" forms of many texts, in order ("" for ""), at the cost of one key
// derivation: the values share one salt, each has its own vector. Raises
// ECripto when a cryptographic step fails.
QStringList fCriptografarLote(const QStringList& texts);
// The plain text of a value in any of the three forms; never raises: a value
// that cannot be read gives "" and its reason in pubCriptoUltimoErro.
QString fDescriptografar(const QString& text);

// The readers behind fDescriptografar; each raises ECripto.
QString fDescriptografarV2(const QString& text);
QString fDesprotegerLocalExc(const QString& text);
// Mode "D" reads the older hexadecimal form, "C" writes it; other modes give "".
QString fCriptoLegado(const QString& mode, const QString& text);

// The master passphrase setting: the first line of the file named by the
// environment variable ZEFRA_CRIPTO_ARQUIVO or, when that is not set, of
// "chave-mestra.txt" in the "Zefra" folder of the user's configuration
// location. "" when no such file exists (the built-in secret applies).
// Raises ECripto when the file exists but cannot be read.
QString fArquivoSenhaCripto();
QString fSenhaCriptoConfigurada();
// Reads the setting into pubCriptoSenha. Runs by itself before the first
// encryption or reading of a run; the program may call it at start-up.
void pCarregarSenhaCripto();

}  // namespace zefra
