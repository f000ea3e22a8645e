#include "menus/menu_click.h"
