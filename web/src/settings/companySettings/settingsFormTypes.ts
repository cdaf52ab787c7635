import type { CompanySettings, SettingsValues } from "../api/companySettings";

/** What every section of the company settings form gets: the loaded settings and the edited values. */
export type SettingsSectionProps = {
  settings: CompanySettings;
  values: SettingsValues;
  onChange: (field: string, value: unknown) => void;
};
