import { useQuery } from "@tanstack/react-query";

import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { activeColumn, nameColumn } from "../../foundation/scaffold/recordColumns";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { costCentersQuery, useDeleteCostCenter, type CostCenter } from "./api/budgeting";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The editor (its pickers) is loaded when it opens, not with the list.
const CostCenterModal = lazyNamed(() => import("./CostCenterModal"), "CostCenterModal");

type Row = TableRow & CostCenter;

/** The cost centres, each with its parent. */
export function CostCentersPage() {
  const { t } = useTranslation();
  const centers = useQuery(costCentersQuery());
  const remove = useDeleteCostCenter();
  const all = centers.data ?? [];

  const parentText = (id: string | null) => {
    if (id === null) return "—";
    const parent = all.find((center) => center.id === id);
    return parent?.name || parent?.code || id;
  };
  const columns: DataTableColumn<Row>[] = [
    { key: "code", label: t("label.code", "Code"), sortable: true, render: (center) => center.code || "—" },
    nameColumn(),
    { key: "type", label: t("label.type", "Type"), sortable: true, render: (center) => center.type ?? "—" },
    {
      key: "parentCostCenterId",
      label: t("label.parent", "Parent"),
      render: (center) => parentText(center.parentCostCenterId),
      csvValue: (center) => parentText(center.parentCostCenterId),
    },
    activeColumn(),
  ];

  return (
    <RecordList<Row>
      newLabel={`+ ${t("label.new_cost_center", "New cost center")}`}
      records={centers}
      columns={columns}
      editor={(center, close) => <CostCenterModal center={center} centers={all} onClose={close} />}
      deletion={{
        title: t("label.delete_cost_center", "Delete cost center"),
        binName: (center) => center.name,
        remove: remove.mutateAsync,
        done: { key: "cost_center_delete_success", text: "Cost center deleted." },
        failed: t("message.could_not_delete_cost_center", "Could not delete cost center."),
      }}
      emptyMessage={t("label.no_cost_centers_yet", "No cost centers yet.")}
    />
  );
}
