/** A tax report section as its form holds it: the line number as typed. */
export type ReportSectionValues = {
  code: string;
  lineNumber: string;
  description: string;
  headerText: string;
  isHeaderText: boolean;
  showTaxAmount: boolean;
  sumPerAccount: boolean;
  disableDetailsLink: boolean;
};

export const emptyReportSection: ReportSectionValues = {
  code: "",
  lineNumber: "",
  description: "",
  headerText: "",
  isHeaderText: false,
  showTaxAmount: true,
  sumPerAccount: false,
  disableDetailsLink: false,
};

export type ReportSectionBody = Omit<
  ReportSectionValues,
  "code" | "lineNumber" | "description" | "headerText"
> & {
  code: string | null;
  lineNumber: number;
  description: string | null;
  headerText: string | null;
};

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** The section as the service takes it: empty texts as null, an empty line number as 0. */
export function reportSectionBody(values: ReportSectionValues): ReportSectionBody {
  const lineNumber = values.lineNumber.trim() === "" ? 0 : Number(values.lineNumber);
  return {
    ...values,
    code: orNull(values.code),
    description: orNull(values.description),
    headerText: orNull(values.headerText),
    // Text that is no number goes as -1, which the service refuses next to the field.
    lineNumber: Number.isFinite(lineNumber) ? lineNumber : -1,
  };
}

/** The text a section's row shows: a header's text, else its description, else a dash. */
export function reportSectionText(section: {
  isHeaderText: boolean;
  headerText: string | null;
  description: string | null;
}): string {
  return (section.isHeaderText ? section.headerText || section.description : section.description) || "—";
}
