takeoff_library(catalog DEPS util platform palette)
takeoff_builtin_tables(catalog catalogue BuiltinCatalogueData.cpp)
takeoff_builtin_tables(catalog pens BuiltinPenData.cpp)
takeoff_builtin_tables(catalog saimoku BuiltinSaimokuData.cpp)
