/*
 * Holds the single working set shared by the VA computations.
 */
#include "store/va/VaIbRekenVariabelen.h"

TVaIbRekenVariabelen VaIbRekenVariabelen;
