import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { departmentsQuery, useDeleteDepartment, type Department } from "../api/people";
import { DepartmentDialog } from "./DepartmentDialog";

/** The departments, each under its parent. */
export function DepartmentsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const departments = useQuery(departmentsQuery());
  const remove = useDeleteDepartment();
  const [open, setOpen] = useState<{ department: Department | null } | null>(null);
  const all = departments.data ?? [];

  const parentText = (id: string | null) =>
    id === null ? "—" : (all.find((department) => department.id === id)?.name ?? id);

  const askDelete = async (department: Department) => {
    const yes = await confirm({
      title: t("label.delete_department", "Delete department"),
      body: (
        <>
          {t("label.move_prefix", "Move ")}
          <strong>{department.name}</strong>
          {t("label.to_recycle_bin", " to the recycle bin?")}
        </>
      ),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(department.id, {
      onSuccess: () => flash.success("department_delete_success", "Department deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("label.could_not_delete_department", "Could not delete the department."),
        ),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <Button onClick={() => setOpen({ department: null })}>
            {`+ ${t("label.new_department", "New department")}`}
          </Button>
        }
      />
      {departments.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {departments.isError && (
        <div className="alert alert-danger" role="alert">
          {departments.error.message}
        </div>
      )}
      {departments.isSuccess && (
        <div className="table-responsive">
          <table className="table table-hover align-middle">
            <thead>
              <tr>
                <th>{t("label.code", "Code")}</th>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.parent", "Parent")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {all.length === 0 && (
                <tr>
                  <td colSpan={4} className="text-muted">
                    {t("label.no_departments_yet", "No departments yet.")}
                  </td>
                </tr>
              )}
              {all.map((department) => (
                <tr key={department.id}>
                  <td>{department.code ?? "—"}</td>
                  <td>
                    <button
                      type="button"
                      className="btn btn-link p-0"
                      onClick={() => setOpen({ department })}
                    >
                      {department.name}
                    </button>
                  </td>
                  <td>{parentText(department.parentDepartmentId)}</td>
                  <td className="text-end text-nowrap">
                    <Button size="sm" variant="soft" onClick={() => setOpen({ department })}>
                      {t("label.edit", "Edit")}
                    </Button>{" "}
                    <Button
                      size="sm"
                      variant="ghost"
                      className="text-danger"
                      onClick={() => void askDelete(department)}
                    >
                      {t("label.delete", "Delete")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {open && (
        <DepartmentDialog department={open.department} departments={all} onClose={() => setOpen(null)} />
      )}
    </div>
  );
}
