#pragma once

// The ERP JSON client in one include.
#include "erp/json/JsonValue.h"
#include "erp/json/ListaNomeValor.h"
#include "erp/json/OmieAcesso.h"
#include "erp/json/OmieChamada.h"
#include "erp/json/OmieDescricao.h"
#include "erp/json/OmieGlobais.h"
#include "erp/json/OmieJSONGenerica.h"
#include "erp/json/OmieLista.h"
#include "erp/json/OmieLog.h"
#include "erp/json/OmiePaginacao.h"
#include "erp/json/OmieTransporte.h"
#include "erp/json/TTabelaOmie.h"
