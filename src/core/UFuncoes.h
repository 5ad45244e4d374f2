#pragma once

// The utility routines every module calls, in one include.
#include "core/UFuncoesAcentos.h"
#include "core/UFuncoesCodBarras.h"
#include "core/UFuncoesControles.h"
#include "core/UFuncoesIni.h"
#include "core/UFuncoesMascara.h"
#include "core/UFuncoesNumeros.h"
#include "core/UFuncoesTexto.h"
#include "core/UFuncoesZip.h"
