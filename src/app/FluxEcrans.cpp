#include "FluxEcrans.h"

#include "help/Contexte.h"

FluxEcrans::FluxEcrans(Contexte& ctx, QObject* parent)
    : QObject(parent)
    , ctx_(ctx)
{
}

bool FluxEcrans::demarrer()
{
    return true;
}
