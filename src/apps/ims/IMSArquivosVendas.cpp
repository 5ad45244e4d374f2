// The customer (C), product (P) and sales (V) files of one day.
#include <QDate>

#include "apps/ims/IMSArquivo.h"
#include "apps/ims/IMSCampos.h"
#include "apps/ims/IMSVendas.h"
#include "core/UFuncoesTexto.h"

namespace zefra {

namespace {

// Field type codes as fFormatar defines them, handed to campo and numero with each width.
const QString kI = QStringLiteral("I");
const QString kS = QStringLiteral("S");
const QString kD = QStringLiteral("D");
const QString kC = QStringLiteral("C");
const QString kQ = QStringLiteral("Q");

QString texto(const TClientDataSet& t, const char* field) {
    return t.FieldByName(QString::fromLatin1(field)).AsString();
}

// A date field as its date text; empty for none.
QString data(const TClientDataSet& t, const char* field) {
    const TField& f = t.FieldByName(QString::fromLatin1(field));
    // The null test keeps a missing date from being converted. In a "D" field of width 8,
    // fFormatar turns the empty text into "00000000".
    return f.IsNull() ? QString() : fDataTexto(f.AsDate());
}

Currency valor(const TClientDataSet& t, const char* field) {
    return t.FieldByName(QString::fromLatin1(field)).AsCurrency();
}

// Builds one file: header, a record per row of `table`, trailer.
class TArquivoDia {
public:
    // The object keeps only a reference to the context, and its records gather in the context's
    // mCorpo, which has to be empty before the first one is added.
    TArquivoDia(TContextoIMS& ctx, QChar letra, const QString& dia)
        : ctx_(ctx), letra_(letra), dia_(dia) {}

    TRegistroIMS registro() {
        // The record is given the 1-based number it will have once added, so each record must be
        // added before the next is begun.
        return TRegistroIMS(ctx_.estouro(letra_, dia_, ctx_.mCorpo.size() + 1));
    }
    void add(const TRegistroIMS& r) { ctx_.mCorpo << r.texto(); }
    // Meant to be called while the trailer is being built: the 1 stands for the trailer itself,
    // not yet in mCorpo. A header and three rows make 4 lines and give "5".
    QString total() const { return QString::number(ctx_.mCorpo.size() + 1); }

    // The company's header fields shared by C and P.
    TRegistroIMS cabecalhoEmpresa(const char* tipo) {
        // These fields take 75 characters (2 + 4 + 30 + 14 + 8 + 8 + 8 + 1). Each caller goes on
        // from here with its own blanks and closing mark to reach its file's record length.
        return std::move(registro()
                             .literal(QString::fromLatin1(tipo))
                             .campo(4, kI, ctx_.parametros.codIMS)
                             .campo(30, kS, ctx_.sEmpRazao.left(30))
                             .campo(14, kS, ctx_.sEmpCNPJ.left(14))
                             .campo(8, kD, dia_)
                             .campo(8, kD, dia_)
                             .campo(8, kD, ctx_.hoje())
                             .literal(QStringLiteral("1")));
    }

private:
    TContextoIMS& ctx_;
    QChar letra_;
    QString dia_;
};

// Writes the customer file, whose header, rows and trailer are all 355 characters long. A change
// to one field's width has to be balanced in the other records, mostly through their blanks.
void clientes(TArquivoDia& a, TContextoIMS& ctx, TClientDataSet& t) {
    // 75 shared characters, 271 blanks and the 9 of the mark make 355.
    a.add(a.cabecalhoEmpresa("10").brancos(271).literal(QStringLiteral("imsbrcli1")));
    for (t.First(); !t.Eof(); t.Next())
        a.add(a.registro()
                  .literal(QStringLiteral("2"))
                  .numero(14, kI, texto(t, "cod_cliente"))
                  .campo(14, kI, texto(t, "cnpj"))
                  .campo(1, kS, texto(t, "flagdoc"))
                  .campo(40, kS, texto(t, "fantasia"))
                  .campo(40, kS, texto(t, "razao"))
                  .literal(QStringLiteral("1"))
                  .campo(70, kS, texto(t, "endereco"))
                  .campo(20, kS, texto(t, "complemento"))
                  .campo(8, kS, texto(t, "cep"))
                  .campo(30, kS, texto(t, "cidade"))
                  .campo(2, kS, texto(t, "estado"))
                  .campo(20, kS, texto(t, "telefone"))
                  .campo(20, kS, texto(t, "fax"))
                  .campo(8, kD, data(t, "datacad"))
                  .campo(35, kS, texto(t, "email"))
                  .campo(25, kS, texto(t, "url"))
                  .brancos(5)
                  .literal(QStringLiteral("C")));
    // 2 + 4 + 8 + 332 + 9 is again 355. The count is taken before the trailer is added, as total()
    // expects.
    a.add(a.registro()
              .literal(QStringLiteral("30"))
              .campo(4, kI, ctx.parametros.codIMS)
              .numero(8, kI, a.total())
              .brancos(332)
              .literal(QStringLiteral("imsbrcli3")));
}

// Writes the product file in the same pattern, with records of 202 characters: the header is 75 +
// 118 + 9.
void produtos(TArquivoDia& a, TContextoIMS& ctx, TClientDataSet& t) {
    a.add(a.cabecalhoEmpresa("70").brancos(118).literal(QStringLiteral("imsbrpro7")));
    // The factory price goes in as hundredths without a separator: 1234.56 becomes the text
    // "1.234,56" and, as a "C" field of width 9, "000123456". The classification is reduced to its
    // digits first, so its punctuation takes up none of the 15 places.
    for (t.First(); !t.Eof(); t.Next())
        a.add(a.registro()
                  .literal(QStringLiteral("8 0"))
                  .numero(13, kI, texto(t, "codprodutoomie"))
                  .literal(QStringLiteral("0"))
                  .campo(13, kS, texto(t, "codean"))
                  .literal(QStringLiteral("1"))
                  .campo(70, kS, texto(t, "descricao"))
                  .brancos(8)
                  .campo(40, kS, texto(t, "fabricante"))
                  .numero(9, kC, fNumeroTexto(valor(t, "precofabrica"), 2))
                  .campo(20, kS, texto(t, "tipoproduto"))
                  .campo(15, kS, OnlyDigit(texto(t, "classificacao")))
                  .campo(8, kD, data(t, "datacad"))
                  .literal(QStringLiteral("P")));
    // 2 + 4 + 8 + 179 + 9 keeps the trailer at the 202 characters of the rows.
    a.add(a.registro()
              .literal(QStringLiteral("90"))
              .campo(4, kI, ctx.parametros.codIMS)
              .numero(8, kI, a.total())
              .brancos(179)
              .literal(QStringLiteral("imsbrpro9")));
}

// Writes the sales file, with records of 43 characters. Its header does not use cabecalhoEmpresa,
// as it carries neither the company's name nor its CNPJ: 2 + 4 + 8 + 8 + 8 + 1 + 3 + 9.
void vendas(TArquivoDia& a, TContextoIMS& ctx, TClientDataSet& t, const QString& dia) {
    a.add(a.registro()
              .literal(QStringLiteral("40"))
              .campo(4, kI, ctx.parametros.codIMS)
              .campo(8, kD, dia)
              .campo(8, kD, dia)
              .campo(8, kD, ctx.hoje())
              .literal(QStringLiteral("D"))
              .brancos(3)
              .literal(QStringLiteral("imsbrven4")));
    // The total is the sum of the quantities as held, not of the whole
    // numbers the records show.
    Currency soma;
    for (t.First(); !t.Eof(); t.Next()) {
        // Added before rounding, so the trailer can differ from the sum of the printed quantities:
        // three rows of 1.4 show 1 each, while their total of 4.2 shows 4.
        soma += valor(t, "quantidade");
        // Only the day of the month goes into the row; month and year stand in the header.
        a.add(a.registro()
                  .literal(QStringLiteral("5"))
                  .campo(2, kS, dia.left(2))
                  .numero(14, kI, texto(t, "codigocliente"))
                  .literal(QStringLiteral("10"))
                  .numero(13, kI, texto(t, "codigoprodutoOmie"))
                  .literal(QStringLiteral("1N"))
                  .numero(8, kQ, fNumeroTexto(valor(t, "quantidade"), 0))
                  .literal(QStringLiteral("V")));
    }
    // The empty "C" value fills its ten places with zeros in fFormatar, which keeps the trailer at
    // 43 characters (2 + 4 + 8 + 10 + 10 + 9).
    a.add(a.registro()
              .literal(QStringLiteral("60"))
              .campo(4, kI, ctx.parametros.codIMS)
              .numero(8, kI, a.total())
              .numero(10, kQ, fNumeroTexto(soma, 0))
              .campo(10, kC, QString())
              .literal(QStringLiteral("imsbrven6")));
}

}  // namespace

// Writes up to three files for one day from tables the caller has already filled. They are built
// one after the other in the same buffer, ctx.mCorpo, so each has to be handed to pGravar before
// the next is begun.
void pMontaArquivosVendas(TContextoIMS& ctx, TTabelasIMS& tabelas, const QString& dia) {
    ctx.pMessage(dia, QStringLiteral("Montando arquivos clientes/produtos/vendas"));
    struct Arquivo {
        QChar letra;
        TClientDataSet* tabela;
    };
    for (const Arquivo& arquivo :
         {Arquivo{QLatin1Char('C'), &tabelas.ArqC}, Arquivo{QLatin1Char('P'), &tabelas.ArqP},
          Arquivo{QLatin1Char('V'), &tabelas.ArqV}}) {
        TClientDataSet& t = *arquivo.tabela;
        // A table without rows gives no file at all, rather than one with just a header and a
        // trailer.
        if (t.RecordCount() == 0) continue;
        ctx.pMessage(dia,
                     QStringLiteral("- Criando arquivo ") + ctx.fCaminhoLog(arquivo.letra, dia));
        // Record numbers and the trailer's count come from the size of mCorpo, so lines left from
        // the file before would shift both and end up in this one.
        ctx.mCorpo.clear();
        TArquivoDia a(ctx, arquivo.letra, dia);
        if (arquivo.letra == QLatin1Char('C'))
            clientes(a, ctx, t);
        else if (arquivo.letra == QLatin1Char('P'))
            produtos(a, ctx, t);
        else
            vendas(a, ctx, t, dia);
        // Reached only once the whole body is built, so an exception while building writes nothing
        // for this letter.
        ctx.pGravar(arquivo.letra, dia, ctx.mCorpo);
    }
}

}  // namespace zefra
