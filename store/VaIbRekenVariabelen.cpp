/*
 * Provides the one global TVaIbRekenVariabelen object, set up at program start.
 */
#include "store/VaIbRekenVariabelen.h"

TVaIbRekenVariabelen VaIbRekenVariabelen;
