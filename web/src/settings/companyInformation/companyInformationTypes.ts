import type { CompanyInformation } from "../api/companyInformation";

export type InformationTileProps = {
  information: CompanyInformation;
  values: Record<string, unknown>;
  onChange: (field: string, value: unknown) => void;
};

export const textOf = (value: unknown): string =>
  value === null || value === undefined ? "" : String(value);
