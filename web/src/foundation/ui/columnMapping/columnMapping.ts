/** The sheet as the service read it: headings and sample rows by column, and the fields on offer. */
export type ImportInspection = {
  headers: string[];
  samples: string[][];
  fields: Record<string, string>;
};

/** One entry per column position: the field key it goes into, or null (not imported). */
export type ColumnMapping = (string | null)[];

/** The choice list's value that stands for "not imported". */
export const importIgnoreValue = "";

/** One row of the matching table: a column with a heading. */
export type MappingRow = {
  column: number;
  heading: string;
  examples: string;
  /** The fields on offer for this column, in the given order: its own and every untaken one. */
  choices: { value: string; label: string }[];
  value: string;
};

const examplesLimit = 3;

/** Up to three non-empty cell texts of a column, joined by " · ", else "—". */
export function columnExamples(samples: string[][], column: number): string {
  const texts = samples
    .map((row) => String(row[column] ?? "").trim())
    .filter((text) => text !== "")
    .slice(0, examplesLimit);
  return texts.length === 0 ? "—" : texts.join(" · ");
}

/** The table's rows: columns with a non-empty heading, in order, each with the fields still free. */
export function mappingRows(inspection: ImportInspection, mapping: ColumnMapping): MappingRow[] {
  const fields = Object.entries(inspection.fields);
  return inspection.headers.flatMap((heading, column) => {
    if (heading.trim() === "") return [];
    const own = mapping[column] ?? null;
    const takenElsewhere = new Set(
      mapping.filter((key, position): key is string => key !== null && position !== column),
    );
    const choices = fields
      .filter(([key]) => !takenElsewhere.has(key))
      .map(([key, label]) => ({ value: key, label }));
    return [
      {
        column,
        heading,
        examples: columnExamples(inspection.samples, column),
        choices,
        value: own ?? importIgnoreValue,
      },
    ];
  });
}

/** A new matching with one column set to a field, or to null for the ignore value. */
export function setColumnField(mapping: ColumnMapping, column: number, value: string): ColumnMapping {
  const next = [...mapping];
  while (next.length <= column) next.push(null);
  next[column] = value === importIgnoreValue ? null : value;
  return next;
}

/** How many columns will be imported, of the columns that have a heading. */
export function mappedCount(inspection: Pick<ImportInspection, "headers">, mapping: ColumnMapping) {
  return {
    count: mapping.filter((key) => key !== null).length,
    total: inspection.headers.filter((heading) => heading.trim() !== "").length,
  };
}

/** True while no column goes into a field. */
export function nothingMapped(mapping: ColumnMapping): boolean {
  return mapping.every((key) => key === null);
}
