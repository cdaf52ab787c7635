import type { SettingsFormValues } from "../model/registerSettingsForm";
import type { RegisterSettingsAnswer } from "../api/registers";

/** What every section gets: the form, a change of one key, and the service's options. */
export type SectionProps = {
  form: SettingsFormValues;
  set: (key: string, value: unknown) => void;
  options: RegisterSettingsAnswer["options"];
};

export const textOf = (form: SettingsFormValues, key: string): string => {
  const value = form[key];
  return value === null || value === undefined ? "" : String(value);
};

export const isOn = (form: SettingsFormValues, key: string): boolean => form[key] === true;

/** An id as the selects hold it: text, "" for none. */
export const idText = (value: unknown): string =>
  value === null || value === undefined ? "" : String(value);
