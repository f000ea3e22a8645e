#include "menus/setup_click.h"
