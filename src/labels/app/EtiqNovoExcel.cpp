// The spreadsheet tab: a workbook shown in a grid, whose rows overwrite the
// descriptions and prices of the item rows. Reached through a hidden link
// after an access code kept in the settings.
#include <QFileInfo>

#include "core/UCriptografia.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "core/UFuncoesAcentos.h"
#include "core/UFuncoesIni.h"
#include "core/UFuncoesNumeros.h"
#include "labels/app/EtiqNovoInterno.h"
#include "labels/app/EtiqNovoLogica.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/regional/Regional.h"
#include "platform/sheet/XlsxReader.h"
#include "platform/ui/UserInterface.h"

namespace zefra {

using namespace Qt::StringLiterals;

namespace {

const QString kChaveSenha = u"SENHA_EXCEL"_s;
const QString kGrade = u"StringGridExcel"_s;
constexpr qint64 kMaxCelulas = 2'000'000;

bool cifrado(const QString& valor) {
    const QString v = valor.trimmed();
    return v.startsWith("v2:"_L1, Qt::CaseInsensitive) ||
           v.startsWith("dp:"_L1, Qt::CaseInsensitive);
}

}  // namespace

QString TEtiqNovoLogica::fSenhaExcel() {
    const QString valor = fLerINI(pIniEtiqueta(), pubAPP_KEY, kChaveSenha);
    if (valor.isEmpty()) return QString();
    if (cifrado(valor)) return fDescriptografar(valor);  // unreadable: no code, the tab stays shut
    // A code typed into the file in the clear is kept enciphered from now on.
    try {
        pGravaConfig(kChaveSenha, fCriptografar(valor));
    } catch (const EZefra&) {
        // it still works; it is enciphered at the next opening
    }
    return valor;
}

void TEtiqNovoLogica::LabCarregaExcelClick() {
    TClientDataSet& p = produtos();
    if (!p.Active() || p.IsEmpty()) {
        ShowMessage(u"É necessário pesquisar produtos antes de Carregar EXC"_s);
        return;
    }
    QString codigo;
    if (!InputQuery(u"Senha"_s, u"Informe a senha de acesso"_s, codigo, true)) return;
    const QString esperado = fSenhaExcel();
    if (esperado.isEmpty() || codigo != esperado) return;  // nothing said
    c_.setAbaVisivel(u"PC"_s, 8, true);
    c_.setPaginaAtiva(u"PC"_s, 8);
    c_.setTexto(u"eArquivo"_s, QString());
}

void TEtiqNovoLogica::bOpenFileClick() {
    FileDialogRequest pedido = dm_.OpenTextFileDialog1;
    pedido.filter = u"Pasta de trabalho do Excel|*.xlsx|Todos os arquivos|*.*"_s;
    const QString escolhido = OpenFile(pedido);
    if (!escolhido.isEmpty()) c_.setTexto(u"eArquivo"_s, escolhido);
    const QString arquivo = c_.texto(u"eArquivo"_s);
    if (!arquivo.isEmpty()) fXlsToStringGrid(kGrade, arquivo);
}

bool TEtiqNovoLogica::fXlsToStringGrid(const QString& grade, const QString& arquivo) {
    if (QFileInfo(arquivo).suffix().compare("xlsx"_L1, Qt::CaseInsensitive) != 0) {
        ShowMessage(u"Somente planilhas .xlsx podem ser carregadas. Salve \""_s + arquivo +
                    u"\" como Pasta de Trabalho do Excel (.xlsx) e carregue-a de novo."_s);
        return false;
    }
    SheetGrid planilha;
    try {
        planilha = XlsxReader::readFirstSheet(arquivo);
    } catch (const ESheetError& e) {
        ShowMessage(e.text());
        return false;
    }
    // The grid holds every cell up to the last one: a sheet reaching too far
    // would not fit in memory.
    if (qint64(planilha.rowCount()) * planilha.columnCount() > kMaxCelulas) {
        ShowMessage(u"A planilha \""_s + arquivo +
                    u"\" vai até a linha %1, coluna %2: é grande demais para a tela."_s
                        .arg(planilha.rowCount())
                        .arg(planilha.columnCount()));
        return false;
    }
    c_.setTamanhoGrade(grade, 0, 0);  // nothing of an earlier sheet stays
    c_.setTamanhoGrade(grade, planilha.rowCount(), planilha.columnCount());
    for (const auto& [posicao, celula] : planilha.cells())
        c_.setCelula(grade, posicao.first, posicao.second, celula.text);
    return true;
}

Currency TEtiqNovoLogica::fRetValor(const QString& texto) {
    try {
        return FStrToCurr(texto);
    } catch (const EConvertError&) {
        return Currency();
    }
}

void TEtiqNovoLogica::labAtualizaProdutosClick() {
    TClientDataSet& p = produtos();
    if (p.Active()) {
        const int linhas = c_.linhasGrade(kGrade);
        for (int l = 1; l < linhas; ++l) {  // the first row holds the titles
            const QString codigo = c_.celula(kGrade, l, 0);
            if (codigo.trimmed().isEmpty()) continue;
            const Currency preco = fRetValor(c_.celula(kGrade, l, 2));
            QString descricao = TrocaCaracterEspecial(c_.celula(kGrade, l, 1), true);
            if (c_.marcado(u"ckMaiuscula"_s)) descricao = descricao.toUpper();
            if (p.Locate(u"PROcodigo"_s, FieldValue(codigo), loCaseInsensitive)) {
                p.Edit();
                p.FieldByName(u"PROdescricao"_s).setAsString(descricao);
                if (preco > Currency()) p.FieldByName(u"PROvalor_unitario"_s).setAsCurrency(preco);
                if (c_.marcado(u"ckQtdEtiq"_s)) p.FieldByName(u"QtdEtq"_s).setAsInteger(1);
                p.Post();
            }
            pump();
        }
    }
    c_.setAbaVisivel(u"PC"_s, 0, true);
    c_.setPaginaAtiva(u"PC"_s, 0);
    c_.setAbaVisivel(u"PC"_s, 8, false);
}

}  // namespace zefra
