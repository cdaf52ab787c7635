import { useQuery } from "@tanstack/react-query";

import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { activeColumn, nameColumn } from "../../foundation/scaffold/recordColumns";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { useDeleteWorkCenter, workCentersQuery, type WorkCenter } from "../api/manufacturing";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The editor (its pickers) is loaded when it opens, not with the list.
const WorkCenterModal = lazyNamed(() => import("./WorkCenterModal"), "WorkCenterModal");

type Row = TableRow & WorkCenter;

/** The work centers at /manufacturing/work-centers. */
export function WorkCentersPage() {
  const { t } = useTranslation();
  const list = useQuery(workCentersQuery());
  const remove = useDeleteWorkCenter();
  const columns: DataTableColumn<Row>[] = [
    nameColumn(),
    {
      key: "costPerHour",
      label: t("label.cost_per_hour", "Cost / hour"),
      sortable: true,
      headerClassName: "text-end",
      cellClassName: "text-end",
      render: (center) => formatNumber(center.costPerHour),
    },
    {
      key: "overheadPct",
      label: t("label.overhead_pct", "Overhead %"),
      sortable: true,
      headerClassName: "text-end",
      cellClassName: "text-end",
      render: (center) => formatNumber(center.overheadPct),
    },
    activeColumn(),
  ];
  return (
    <RecordList<Row>
      title={t("label.work_centers", "Work centers")}
      newLabel={t("label.new_work_center_button", "+ New work center")}
      records={list}
      columns={columns}
      opensEditor="name"
      editor={(center, close) => <WorkCenterModal workCenter={center} onClose={close} />}
      deletion={{
        title: t("label.delete_work_center_confirm", "Delete this work center?"),
        remove: remove.mutateAsync,
        done: { key: "work_center_delete_success", text: "Work center deleted." },
      }}
      emptyMessage={t("label.no_work_centers_yet", "No work centers yet.")}
    />
  );
}
