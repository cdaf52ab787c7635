import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteTask } from "../api/tasks";

export type TaskRowMenuProps = { taskId: string };

/** A task row's "Edit" and "Delete". */
export function TaskRowMenu({ taskId }: TaskRowMenuProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const flash = useFlash();
  const remove = useDeleteTask();
  const onDelete = async () => {
    const confirmed = await confirm({
      body: t("label.delete_task_confirm", "Delete this task?"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(taskId, {
      onSuccess: () => flash.success("task_delete_success", "Task successfully deleted."),
      onError: (error) =>
        flash.toast.error(error.message || t("message.task_delete_failed", "Could not delete the task.")),
    });
  };
  return (
    <RowActionsMenu
      actions={[
        {
          key: "edit",
          label: t("label.edit", "Edit"),
          icon: "fa-pen",
          inline: true,
          to: "/tasks/edit/$taskId",
          params: { taskId },
        },
        {
          key: "delete",
          label: t("label.delete", "Delete"),
          icon: "fa-trash",
          danger: true,
          disabled: remove.isPending,
          onClick: () => void onDelete(),
        },
      ]}
    />
  );
}
