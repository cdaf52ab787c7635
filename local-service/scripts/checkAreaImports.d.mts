export type AreaImport = { file: string; from: string; to: string; inside: string; test: boolean };

export const subsystems: Record<string, string[]>;

export function areaImports(
  areasDir: string,
  groups: Record<string, string[]>,
): {
  areas: string[];
  crossings: AreaImport[];
  outside: AreaImport[];
  cycles: string[][];
  problems: string[];
};
