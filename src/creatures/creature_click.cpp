#include "creatures/creature_click.h"
