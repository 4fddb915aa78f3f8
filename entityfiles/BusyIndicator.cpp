/*
 * Defines the interface's virtual destructor, its one member that is not pure.
 */
#include "entityfiles/BusyIndicator.h"

BusyIndicator::~BusyIndicator() = default;
