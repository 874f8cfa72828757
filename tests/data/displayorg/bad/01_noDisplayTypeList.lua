-- A tabela displayTypeList não foi encontrada.
templateList = {}
