// The report engine as a printout uses it: the job, the line operations, the
// field builders, the page control and the module variables set before a job.
#pragma once
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"
#include "printing/Velden.h"
