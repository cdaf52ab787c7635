import { useQuery } from "@tanstack/react-query";

import { useTranslation } from "react-i18next";
import { RecordList } from "../../../foundation/scaffold/RecordList";
import type { DataTableColumn, TableRow } from "../../../foundation/table/columnTypes";
import { departmentsQuery, useDeleteDepartment, type Department } from "../api/people";
import { lazyNamed } from "../../../foundation/ui/lazyNamed";

// The editor (its pickers) is loaded when it opens, not with the list.
const DepartmentDialog = lazyNamed(() => import("./DepartmentDialog"), "DepartmentDialog");

type Row = TableRow & Department;

/** The departments, each under its parent. */
export function DepartmentsPage() {
  const { t } = useTranslation();
  const departments = useQuery(departmentsQuery());
  const remove = useDeleteDepartment();
  const all = departments.data ?? [];

  const parentText = (id: string | null) =>
    id === null ? "—" : (all.find((department) => department.id === id)?.name ?? id);
  const columns: DataTableColumn<Row>[] = [
    { key: "code", label: t("label.code", "Code"), sortable: true, render: (row) => row.code ?? "—" },
    { key: "name", label: t("label.name", "Name"), sortable: true },
    {
      key: "parentDepartmentId",
      label: t("label.parent", "Parent"),
      render: (row) => parentText(row.parentDepartmentId),
      csvValue: (row) => parentText(row.parentDepartmentId),
    },
  ];

  return (
    <RecordList<Row>
      newLabel={`+ ${t("label.new_department", "New department")}`}
      records={departments}
      columns={columns}
      opensEditor="name"
      editor={(department, close) => (
        <DepartmentDialog department={department} departments={all} onClose={close} />
      )}
      deletion={{
        title: t("label.delete_department", "Delete department"),
        binName: (department) => department.name,
        remove: remove.mutateAsync,
        done: { key: "department_delete_success", text: "Department deleted." },
        failed: t("label.could_not_delete_department", "Could not delete the department."),
      }}
      emptyMessage={t("label.no_departments_yet", "No departments yet.")}
    />
  );
}
