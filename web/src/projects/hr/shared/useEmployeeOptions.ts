import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";
import type { SelectOption } from "../../../foundation/ui/Select";
import { employeesQuery } from "../api/people";
import { pickerName } from "../model/people";

/** The employees as picker options, each under its picker name, with the query's state. */
export function useEmployeeOptions() {
  const query = useQuery(employeesQuery());
  const options = useMemo<SelectOption[]>(
    () => (query.data ?? []).map((employee) => ({ value: employee.id, label: pickerName(employee) })),
    [query.data],
  );
  return { options, isLoading: query.isLoading, isLoaded: query.isSuccess };
}
