#include "building/area_click.h"
