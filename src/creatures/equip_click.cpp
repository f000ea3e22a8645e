#include "creatures/equip_click.h"
