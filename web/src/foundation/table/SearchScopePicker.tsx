import { useTranslation } from "react-i18next";
import { useToolbarMenu } from "./useToolbarMenu";

export type SearchScopePickerProps = {
  fields: { value: string; label: string }[];
  selected: string[];
  onToggle: (field: string) => void;
};

/** "Search in:" beside the search box: which fields the search looks in. */
export function SearchScopePicker({ fields, selected, onToggle }: SearchScopePickerProps) {
  const { t } = useTranslation();
  const { open, setOpen, setReference, setFloating, floatingStyles, getReferenceProps, getFloatingProps } =
    useToolbarMenu("bottom-end");
  const only = selected.length === 1 ? fields.find((field) => field.value === selected[0]) : undefined;
  const summary = only
    ? only.label
    : t("label.n_fields", { count: selected.length, defaultValue: "{{count}} fields" });

  return (
    <>
      <button
        ref={setReference}
        type="button"
        className="btn btn-outline-secondary qv-search-scope"
        aria-expanded={open}
        aria-haspopup="menu"
        {...getReferenceProps({ onClick: () => setOpen((value) => !value) })}
      >
        {t("label.search_in", "Search in:")} {summary}
      </button>
      {open && (
        <div
          ref={setFloating}
          role="menu"
          className="dropdown-menu show qv-search-scope__menu"
          style={{ ...floatingStyles, zIndex: 1060 }}
          {...getFloatingProps()}
        >
          {fields.map((field) => (
            <label
              key={field.value}
              className="dropdown-item form-check mb-0"
              role="menuitemcheckbox"
              aria-checked={selected.includes(field.value)}
            >
              <input
                type="checkbox"
                className="form-check-input me-2"
                checked={selected.includes(field.value)}
                onChange={() => onToggle(field.value)}
              />
              {field.label}
            </label>
          ))}
        </div>
      )}
    </>
  );
}
