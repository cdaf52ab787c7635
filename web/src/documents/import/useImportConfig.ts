import { useQuery } from "@tanstack/react-query";
import { importConfigQuery } from "../api/spreadsheetImport";

/** The import configuration of one kind of data. */
export function useImportConfig(type: string) {
  return useQuery({ ...importConfigQuery(type), retry: false });
}
