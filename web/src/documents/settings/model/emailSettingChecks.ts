type Text = [key: string, english: string];

/** The checks made before a template is sent, in order; each failed one under its field. */
export function emailSettingErrors(fields: {
  name: string;
  documentType: string;
  languageCode: string;
}): Partial<Record<"name" | "documentType" | "languageCode", Text>> {
  const errors: Partial<Record<"name" | "documentType" | "languageCode", Text>> = {};
  if (fields.name.trim() === "") errors.name = ["validation.name_required", "Name is required."];
  if (fields.documentType === "")
    errors.documentType = ["validation.document_type_required", "Document type is required."];
  if (fields.languageCode === "")
    errors.languageCode = ["validation.language_required", "Language is required."];
  return errors;
}

/** The document types as choices, sorted by label in the reader's order. */
export function sortedTypeChoices(labels: Record<string, string>): Array<{ value: string; label: string }> {
  return Object.entries(labels)
    .map(([value, label]) => ({ value, label }))
    .sort((a, b) => a.label.localeCompare(b.label));
}
