#pragma once

#include <QString>
#include <vector>

#include "platform/soap/SoapSchema.h"

namespace zefra::test {

// One class as its field table writes it.
struct ClassNotation {
    const char* name;
    int elements;  // the count the table gives; -1 where it gives none
    const char* list;
};

struct ExpectedElement {
    QString name;
    soap::SoapKind kind;
    bool required;
    QString nested;  // class of an object or list; empty otherwise

    bool operator==(const ExpectedElement&) const = default;
};

// The elements of a field-table list. Throws std::invalid_argument on a list
// it cannot read (a name left without a kind, a stray word).
std::vector<ExpectedElement> expandNotation(const QString& list);

// A class's elements as its description holds them, in the same form.
std::vector<ExpectedElement> describedElements(const soap::SoapClassDesc& cls);

// The tables, one per service.
const std::vector<ClassNotation>& classesOfPedidoVenda();
const std::vector<ClassNotation>& classesOfEtapasFaturamento();
const std::vector<ClassNotation>& classesOfNFConsultar();
const std::vector<ClassNotation>& classesOfCupomFiscal();
const std::vector<ClassNotation>& classesOfNFEntrada();
const std::vector<ClassNotation>& classesOfPedidoCompra();
const std::vector<ClassNotation>& classesOfTabelaPreco();
const std::vector<ClassNotation>& classesOfOrdemProducao();
const std::vector<ClassNotation>& classesOfOrdemServico();
const std::vector<ClassNotation>& classesOfContratos();

}  // namespace zefra::test
