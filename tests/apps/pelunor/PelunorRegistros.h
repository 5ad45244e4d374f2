#pragma once

// The account the commission report's tests and screenshot run against.

#include <QString>

#include "erpsim/soap/CommissionRecords.h"

namespace zefra::test {

// Sellers Ana (11) and Bruno (12); order 1001 of customer 501 with the
// product twice (20,00 then 25,00) and another product, 1002 of customer 502
// at 9,99, 1003 not billed, 1004 with the code in other letter case and a
// seller missing from the register, 1005 older than the days read. Customer
// 501 has 120 other titles before 9101 (1.000,00 paid 400,00 on 01/03/2026
// and 600,00 on 31/03/2026) and 9102 (paid 01/04/2026); 9201 of 1002 is paid
// 500,00 on 10/03/2026. Project 4001 is active, 4002 inactive.
inline erpsim::CommissionRecords commissionRecords() {
    using namespace erpsim;
    CommissionRecords r;
    r.vendedores = {{11, QStringLiteral("Ana Lima")}, {12, QStringLiteral("Bruno Costa")}};
    r.clientes = {{501, QStringLiteral("Cliente Um Ltda")},
                  {502, QStringLiteral("Cliente Dois SA")},
                  {503, QStringLiteral("Cliente Três ME")}};
    r.pedidos = {
        {2001,
         "000000000001001",
         501,
         11,
         "10/02/2026",
         "11/02/2026",
         {{"PRD-1", "20.00"}, {"PRD-1", "25.00"}, {"OUTRO", "50.00"}}},
        {2002, "000000000001002", 502, 12, "15/02/2026", "16/02/2026", {{"PRD-1", "9.99"}}},
        {2003, "000000000001003", 501, 11, "20/02/2026", "", {{"PRD-1", "20.00"}}},
        {2004, "000000000001004", 503, 99, "25/02/2026", "26/02/2026", {{"prd-1", "20.00"}}},
        {2005, "000000000001005", 503, 12, "01/01/2025", "02/01/2025", {{"PRD-1", "20.00"}}},
    };
    for (int i = 1; i <= 120; ++i)
        r.titulos.push_back({8000 + i, QStringLiteral("X%1").arg(i), 501, "10.00", {}});
    r.titulos.push_back(
        {9101, "1001", 501, "1000.00", {{"01/03/2026", "400.00"}, {"31/03/2026", "600.00"}}});
    r.titulos.push_back({9102, "1001", 501, "300.00", {{"01/04/2026", "300.00"}}});
    r.titulos.push_back({9201, "1002", 502, "500.00", {{"10/03/2026", "500.00"}}});
    r.titulos.push_back({9301, "1004", 503, "20.00", {{"10/03/2026", "20.00"}}});
    r.projetos = {{4001, QStringLiteral("Obra Centro")},
                  {4002, QStringLiteral("Manutenção"), true}};
    return r;
}

// The item eProjeto lists for a project.
inline QString projectItem(const QString& name, qint64 code) {
    return name.leftJustified(100, QLatin1Char(' '), true) + QString::number(code);
}

}  // namespace zefra::test
