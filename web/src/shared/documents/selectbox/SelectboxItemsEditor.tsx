import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { fieldErrorsOfFailure } from "../../../foundation/api/fieldErrors";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button, IconButton } from "../../../foundation/ui/Button";
import { ConfirmDialog } from "../../../foundation/ui/ConfirmDialog";
import { Input } from "../../../foundation/ui/Input";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  selectboxItemsQuery,
  useOrderSelectboxItems,
  useRemoveSelectboxItem,
  useSaveSelectboxItem,
  type SelectboxItem,
  type SelectboxItemForm,
} from "./selectboxItems";
import { movedIds, newItemForm } from "./selectboxModel";

export type SelectboxItemsEditorProps = {
  /** The list's code, e.g. "Ship status". */
  code: string;
  defaultLanguage?: string | null;
  onChanged?: () => void;
};

/** Which row is in the edit form: a new one, a stored one by id, or none. */
type Editing = { id: string | null; form: SelectboxItemForm } | null;

const messageOf = (failure: unknown) => (failure instanceof Error ? failure.message : "");

/** Edits a named option list in place: add, change, order and remove its items. */
export function SelectboxItemsEditor({ code, defaultLanguage, onChanged }: SelectboxItemsEditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const items = useQuery(selectboxItemsQuery(code));
  const save = useSaveSelectboxItem(code);
  const order = useOrderSelectboxItems(code);
  const remove = useRemoveSelectboxItem(code);
  const [editing, setEditing] = useState<Editing>(null);
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [removing, setRemoving] = useState<SelectboxItem | null>(null);

  if (items.isPending) return <p className="text-body-secondary mb-0">{t("label.loading", "Loading…")}</p>;
  if (items.isError) return <Alert tone="error">{items.error.message}</Alert>;

  const { rows, languageOptions, codeName } = items.data;
  const languageLabel = (value: string) =>
    languageOptions.find((option) => option.value === value)?.label ?? value;
  const start = (next: Editing) => {
    setErrors({});
    setEditing(next);
  };
  const update = (change: Partial<SelectboxItemForm>) =>
    setEditing((current) => (current === null ? null : { ...current, form: { ...current.form, ...change } }));
  const failed = (failure: unknown, fallback: string) => flash.toast.error(messageOf(failure) || fallback);

  const submit = () => {
    if (editing === null || save.isPending) return;
    save.mutate(
      { id: editing.id, form: editing.form, listName: codeName || code },
      {
        onSuccess: () => {
          if (editing.id === null) flash.success("selectbox_item_create_success", "Item added.");
          else flash.success("selectbox_item_update_success", "Item updated.");
          start(null);
          onChanged?.();
        },
        onError: (failure) => {
          const byField = fieldErrorsOfFailure(failure);
          if (Object.keys(byField).length > 0) setErrors(byField);
          else failed(failure, t("label.could_not_save", "Could not save."));
        },
      },
    );
  };

  const move = (index: number, direction: -1 | 1) => {
    const ids = movedIds(
      rows.map((row) => row.id),
      index,
      direction,
    );
    if (ids === null) return;
    order.mutate(ids, {
      onSuccess: () => onChanged?.(),
      onError: (failure) => failed(failure, t("label.could_not_save", "Could not save.")),
    });
  };

  const editRow = (key: string) => (
    <tr key={key}>
      <td>
        <Input
          autoFocus
          aria-label={t("label.value", "Value")}
          placeholder={t("label.value", "Value")}
          value={editing?.form.selectboxValue ?? ""}
          isInvalid={errors.selectboxValue !== undefined}
          onChange={(event) => update({ selectboxValue: event.target.value })}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              submit();
            }
          }}
        />
        {errors.selectboxValue !== undefined && (
          <div className="text-danger small">{errors.selectboxValue}</div>
        )}
      </td>
      <td>
        <NativeSelect
          aria-label={t("label.language", "Language")}
          clearable={false}
          value={editing?.form.languageCode ?? ""}
          onChange={(languageCode) => update({ languageCode })}
          options={languageOptions}
        />
      </td>
      <td className="text-nowrap">
        <Switch
          label={t("label.default", "Default")}
          checked={editing?.form.isDefault ?? false}
          onChange={(event) => update({ isDefault: event.target.checked })}
        />
        <Switch
          label={t("label.hidden", "Hidden")}
          checked={editing?.form.isHidden ?? false}
          onChange={(event) => update({ isHidden: event.target.checked })}
        />
      </td>
      <td className="text-nowrap text-end">
        <Button size="sm" variant="primary" onClick={submit} disabled={save.isPending}>
          {t("label.save", "Save")}
        </Button>{" "}
        <Button size="sm" variant="secondary" onClick={() => start(null)}>
          {t("label.cancel", "Cancel")}
        </Button>
      </td>
    </tr>
  );

  return (
    <div>
      <table className="table table-sm app-table align-middle mb-2">
        <thead>
          <tr>
            <th>{t("label.value", "Value")}</th>
            <th>{t("label.language", "Language")}</th>
            <th />
            <th />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 && editing?.id !== null && (
            <tr>
              <td colSpan={4} className="text-body-secondary">
                {t("label.no_options_yet", "No options yet.")}
              </td>
            </tr>
          )}
          {rows.map((row, index) =>
            editing !== null && editing.id === row.id ? (
              editRow(row.id)
            ) : (
              <tr key={row.id}>
                <td className="fw-medium">{row.selectboxValue}</td>
                <td>{languageLabel(row.languageCode)}</td>
                <td>
                  {row.isDefault && <Badge tone="success">{t("label.default", "Default")}</Badge>}{" "}
                  {row.isHidden && <Badge>{t("label.hidden", "Hidden")}</Badge>}{" "}
                  {row.isSystem && <Badge>{t("label.system", "System")}</Badge>}
                </td>
                <td className="text-nowrap text-end">
                  <IconButton
                    size="sm"
                    label={t("label.move_up", "Move up")}
                    icon={<i className="fas fa-arrow-up" aria-hidden="true" />}
                    disabled={index === 0 || order.isPending}
                    onClick={() => move(index, -1)}
                  />
                  <IconButton
                    size="sm"
                    label={t("label.move_down", "Move down")}
                    icon={<i className="fas fa-arrow-down" aria-hidden="true" />}
                    disabled={index === rows.length - 1 || order.isPending}
                    onClick={() => move(index, 1)}
                  />
                  <RowActionsMenu
                    actions={[
                      {
                        key: "edit",
                        label: t("label.edit", "Edit"),
                        icon: "fa-pen",
                        inline: true,
                        onClick: () =>
                          start({
                            id: row.id,
                            form: {
                              selectboxValue: row.selectboxValue,
                              languageCode: row.languageCode,
                              selectboxSort: row.selectboxSort,
                              isDefault: row.isDefault,
                              isHidden: row.isHidden,
                            },
                          }),
                      },
                      {
                        key: "delete",
                        label: t("label.delete", "Delete"),
                        icon: "fa-trash",
                        danger: true,
                        divider: true,
                        hidden: row.isSystem,
                        onClick: () => setRemoving(row),
                      },
                    ]}
                  />
                </td>
              </tr>
            ),
          )}
          {editing?.id === null && editRow("new")}
        </tbody>
      </table>
      {editing?.id !== null && (
        <Button
          size="sm"
          variant="secondary"
          onClick={() => start({ id: null, form: newItemForm(rows, languageOptions, defaultLanguage) })}
        >
          <i className="fas fa-plus me-1" aria-hidden="true" />
          {t("label.add_option", "Add option")}
        </Button>
      )}
      {removing !== null && (
        <ConfirmDialog
          show
          variant="danger"
          title={t("label.delete_item", "Delete item")}
          confirmLabel={t("label.delete", "Delete")}
          processing={remove.isPending}
          onCancel={() => setRemoving(null)}
          onConfirm={() =>
            remove.mutate(removing.id, {
              onSuccess: () => {
                flash.success("selectbox_item_delete_success", "Item removed.");
                setRemoving(null);
                onChanged?.();
              },
              onError: (failure) => {
                setRemoving(null);
                failed(failure, t("label.could_not_remove_item", "Could not remove the item."));
              },
            })
          }
        >
          {t("label.remove_named_item", "Remove {{name}}?", { name: removing.selectboxValue })}
        </ConfirmDialog>
      )}
    </div>
  );
}
