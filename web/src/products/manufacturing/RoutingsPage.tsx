import { useQuery } from "@tanstack/react-query";

import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { nameColumn } from "../../foundation/scaffold/recordColumns";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { routingsQuery, useDeleteRouting, type Routing } from "../api/manufacturing";
import { operationsSummary } from "./manufacturingModel";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The editor (its pickers) is loaded when it opens, not with the list.
const RoutingModal = lazyNamed(() => import("./RoutingModal"), "RoutingModal");

type Row = TableRow & Routing;

/** The routings at /manufacturing/routings. */
export function RoutingsPage() {
  const { t } = useTranslation();
  const list = useQuery(routingsQuery());
  const remove = useDeleteRouting();
  const columns: DataTableColumn<Row>[] = [
    nameColumn(),
    {
      key: "operations",
      label: t("label.operations", "Operations"),
      render: (routing) => operationsSummary(routing.operations),
      csvValue: (routing) => operationsSummary(routing.operations),
    },
  ];
  return (
    <RecordList<Row>
      title={t("label.routings", "Routings")}
      newLabel={t("label.new_routing_button", "+ New routing")}
      records={list}
      columns={columns}
      opensEditor="name"
      editor={(routing, close) => <RoutingModal routing={routing} onClose={close} />}
      deletion={{
        title: t("label.delete_routing_confirm", "Delete this routing?"),
        remove: remove.mutateAsync,
        done: { key: "routing_delete_success", text: "Routing deleted." },
      }}
      emptyMessage={t(
        "label.no_routings_yet",
        "No routings yet. A routing lists the ordered operations a work order performs.",
      )}
    />
  );
}
