export type SearchScopeNavigate = (update: { searchFields: string[] | undefined; page: number }) => void;

export type SearchScope = {
  selected: string[];
  toggle: (field: string) => void;
  scopedFields: string[];
};

/** The search scope of a list: the address's fields, else the defaults; sent only while there is a search text. */
export function getSearchScope(
  searchFields: string[] | undefined,
  search: string | undefined,
  navigate: SearchScopeNavigate,
  defaultFields: string[] = [],
): SearchScope {
  const selected = searchFields && searchFields.length > 0 ? searchFields : defaultFields;
  return {
    selected,
    toggle: (field) => {
      const next = selected.includes(field)
        ? selected.filter((entry) => entry !== field)
        : [...selected, field];
      navigate({ searchFields: next.length > 0 ? next : undefined, page: 1 });
    },
    scopedFields: (search ?? "").trim() !== "" ? (searchFields ?? []) : [],
  };
}
