-- Defaults of the user settings of Zorna.
-- Each entry of the table parameters is written into the user's settings only when the user
-- has no value of that key yet, so the user's own choices always win. Start the program with
-- -clearSettings to take these values again.
-- In folders and files, $HOME is the home folder, $USER the user folder, $APPCONFIG this
-- configuration folder and $APP the program's folder.
parameters = {
  -- Author recorded in project origins and changes; empty: the system's user name.
  defUserName = '',
  -- Restore the saved display state of a project when it opens.
  loadProjectState = true,

  -- The user folder, created when missing.
  userPath = '$HOME/Zorna',
  createUserDir = true,
  helpPath = '$APP/help',

  -- Start folders of the file dialogs.
  defaultProjectPath = '$HOME',
  defaultImportPath = '$HOME',
  defaultTemplatePath = '$USER',
  defaultScriptPath = '$USER',
  defaultSystemScriptPath = '$APPCONFIG',

  -- Master project for imports and the post-import scripts (empty: none).
  masterBasePath = '',
  defaultPostImportScript = '',
  defaultPostImportScriptDup = '',

  -- Library folders: empty means this configuration folder.
  ['lib_paths/PdmLib'] = '',
  ['lib_paths/PdmLuaLib'] = '',
  ['lib_paths/PdmvLib'] = '',
  -- GDAL's projection and datum tables of the system.
  ['lib_paths/proj4'] = '/usr/share/proj',
  ['lib_paths/epsg'] = '/usr/share/gdal',

  -- Where files brought into a project are kept: 'project', 'user' or 'linked'.
  defaultGeoDataLocation = 'project',
  defaultImageLocation = 'project',
  defaultUserIconLocation = 'user',
  defaultLitoPatternLocation = 'user',
  defaultTemplateLocation = 'user',

  -- Number format of the data tables; empty: the system's.
  locale = '',

  -- Recent projects.
  ['project_history/max_items'] = 8,
  ['project_history/auto_load'] = true,
}
