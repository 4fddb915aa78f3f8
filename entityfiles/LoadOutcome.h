#pragma once

// How far a load got. A MOF file whose end marker is wrong has been read in full and
// its entity stays current; any other failure leaves no usable entity.
enum class LoadOutcome { Complete, EndMarkerDamaged, Refused };
