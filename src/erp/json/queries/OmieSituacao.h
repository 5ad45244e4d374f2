#pragma once

namespace zefra {

// Which records a product or price-table query asks for, by their active flag.
enum TOmieSituacaoProd { psAtivos = 0, psInativos = 1, psTodos = 2 };

}  // namespace zefra
