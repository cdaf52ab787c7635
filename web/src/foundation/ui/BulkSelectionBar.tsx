import { useTranslation } from "react-i18next";
import { RowActionsMenu, type RowAction } from "./RowActionsMenu";
import { SelectAllBox } from "./SelectAllBox";

export type BulkSelectionBarProps<Id extends string | number> = {
  pageIds: Id[];
  selectedIds: Id[];
  onChange: (ids: Id[]) => void;
  actions?: RowAction[];
};

/** The select-all checkbox of a list page with the menu of actions for the selection. */
export function BulkSelectionBar<Id extends string | number>({
  pageIds,
  selectedIds,
  onChange,
  actions = [],
}: BulkSelectionBarProps<Id>) {
  const { t } = useTranslation();
  const selected = new Set(selectedIds);
  const wholePage = pageIds.length > 0 && pageIds.every((id) => selected.has(id));
  const partial = selectedIds.length > 0 && !wholePage;

  const toggleAll = () => {
    if (wholePage) {
      const onPage = new Set(pageIds);
      onChange(selectedIds.filter((id) => !onPage.has(id)));
    } else {
      onChange([...selectedIds, ...pageIds.filter((id) => !selected.has(id))]);
    }
  };

  const menu: RowAction[] = [
    ...actions,
    {
      key: "select-all",
      label: t("label.select_all_n", { defaultValue: "Select all {{count}}", count: pageIds.length }),
      icon: "fa-check-double",
      divider: actions.length > 0,
      disabled: pageIds.length === 0 || wholePage,
      onClick: () => onChange([...selectedIds, ...pageIds.filter((id) => !selected.has(id))]),
    },
    {
      key: "clear-selection",
      label: t("label.clear_selection", { defaultValue: "Clear selection" }),
      icon: "fa-xmark",
      disabled: selectedIds.length === 0,
      onClick: () => onChange([]),
    },
  ];

  return (
    <div className="qv-bulk-bar d-inline-flex align-items-center gap-1">
      <SelectAllBox className="m-0" checked={wholePage} mixed={partial} onChange={toggleAll} />
      <RowActionsMenu
        actions={menu}
        trigger="bulk"
        label={t("label.bulk_actions", { defaultValue: "Actions for selected" })}
      />
    </div>
  );
}
