import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { TableFrame } from "../../../foundation/ui/Card";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Checkbox } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { menuLinesQuery, useMenuLineChange, type MenuLine } from "../api/storeMenu";
import { NumberInput } from "../../../foundation/ui/NumberInput";

type Draft = {
  id: string | null;
  name: string;
  type: string;
  slug: string;
  icon: string;
  menuOrder: string;
  isActive: boolean;
};

const newDraft = (): Draft => ({
  id: null,
  name: "",
  type: "custom_link",
  slug: "",
  icon: "",
  menuOrder: "",
  isActive: true,
});

const draftOf = (line: MenuLine): Draft => ({
  id: line.id,
  name: line.name,
  type: line.type,
  slug: line.slug,
  icon: line.icon,
  menuOrder: line.menuOrder === null ? "" : String(line.menuOrder),
  isActive: line.isActive,
});

export type MenuTabProps = { storeId: string | null };

/** The links of the store's navigation bar. */
export function MenuTab({ storeId }: MenuTabProps) {
  const { t } = useTranslation();
  return (
    <div>
      <p>
        {t(
          "label.menu_intro",
          "The links in the store’s navigation bar, left to right in the order you give them.",
        )}
      </p>
      {storeId === null ? (
        <div className="alert alert-info small py-2">
          {t("label.menu_save_first", "Save the store first, then manage menu lines here.")}
        </div>
      ) : (
        <MenuLines storeId={storeId} />
      )}
    </div>
  );
}

function MenuLines({ storeId }: { storeId: string }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const lines = useQuery(menuLinesQuery(storeId));
  const change = useMenuLineChange(storeId);
  const [draft, setDraft] = useState<Draft>(newDraft);
  const [error, setError] = useState<string | null>(null);
  const typeOptions = Object.entries(lines.data?.typeOptions ?? { custom_link: "Custom link" }).map(
    ([value, label]) => ({ value, label }),
  );
  const set = <K extends keyof Draft>(key: K, value: Draft[K]) =>
    setDraft((current) => ({ ...current, [key]: value }));
  const failed = (failure: Error) => setError(failure.message);

  const seed = () => {
    setError(null);
    change.mutate(
      { kind: "seed" },
      { onSuccess: () => flash.success("menu_seed_success", "Default menu created."), onError: failed },
    );
  };
  const remove = (line: MenuLine) => {
    setError(null);
    change.mutate(
      { kind: "delete", id: line.id },
      {
        onSuccess: () => {
          flash.success("delete_success", "Delete succesful");
          if (draft.id === line.id) setDraft(newDraft());
        },
        onError: failed,
      },
    );
  };
  const save = () => {
    setError(null);
    const order = draft.menuOrder.trim();
    change.mutate(
      {
        kind: "save",
        id: draft.id,
        body: {
          name: draft.name,
          type: draft.type,
          slug: draft.slug,
          icon: draft.icon,
          moduleId: null,
          menuOrder: order === "" ? null : Number(order),
          isActive: draft.isActive,
        },
      },
      {
        onSuccess: () => {
          if (draft.id === null) flash.success("create_success", "Created successfully.");
          else flash.success("update_success", "Updated successfully.");
          setDraft(newDraft());
        },
        onError: failed,
      },
    );
  };
  const typeLabel = (type: string) => lines.data?.typeOptions[type] ?? type;

  return (
    <>
      <div className="mb-2">
        <Button variant="secondary" onClick={seed} disabled={change.isPending}>
          {t("label.seed_default_menu", "Seed default menu")}
        </Button>
      </div>
      {error !== null ? <div className="alert alert-danger py-2">{error}</div> : null}
      {lines.error ? <div className="alert alert-danger py-2">{lines.error.message}</div> : null}
      {lines.isPending ? (
        <p className="text-body-secondary">{t("label.loading_menu", "Loading menu…")}</p>
      ) : null}
      {lines.data?.menuLines.length === 0 ? (
        <p className="text-body-secondary">
          {t("label.no_menu_lines", "No menu lines yet. Add one below or seed the default menu.")}
        </p>
      ) : null}
      {lines.data && lines.data.menuLines.length > 0 ? (
        <TableFrame className="mb-3">
          <table className="table align-middle mb-0">
            <thead>
              <tr>
                <th>{t("label.order", "Order")}</th>
                <th>{t("label.label", "Label")}</th>
                <th>{t("label.type", "Type")}</th>
                <th>{t("label.icon", "Icon")}</th>
                <th>{t("label.slug", "Slug")}</th>
                <th>{t("label.active", "Active")}</th>
                <th />
              </tr>
            </thead>
            <tbody>
              {lines.data.menuLines.map((line) => (
                <tr key={line.id}>
                  <td>{line.menuOrder ?? "—"}</td>
                  <td>{line.name}</td>
                  <td>{typeLabel(line.type)}</td>
                  <td>{line.icon}</td>
                  <td>{line.slug}</td>
                  <td>{line.isActive ? t("label.yes", "Yes") : t("label.no", "No")}</td>
                  <td className="text-end text-nowrap">
                    <Button size="sm" variant="ghost" onClick={() => setDraft(draftOf(line))}>
                      {t("label.edit", "Edit")}
                    </Button>
                    <Button size="sm" variant="ghost" className="text-danger" onClick={() => remove(line)}>
                      {t("label.delete", "Delete")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </TableFrame>
      ) : null}
      <div
        className="card card-body"
        role="group"
        aria-label={t("label.menu_line_editor", "Menu line editor")}
        onKeyDown={(event) => {
          if (
            event.key === "Enter" &&
            event.target instanceof HTMLInputElement &&
            event.target.type !== "checkbox"
          ) {
            event.preventDefault();
            save();
          }
        }}
      >
        <h3 className="h6">
          {draft.id === null
            ? t("label.add_menu_line", "Add menu line")
            : t("label.edit_menu_line", "Edit menu line")}
        </h3>
        <div className="row g-3">
          <FormField className="col-md-4" label={t("label.label", "Label")}>
            <Input value={draft.name} onChange={(event) => set("name", event.target.value)} />
          </FormField>
          <FormField className="col-md-4" label={t("label.type", "Type")}>
            <NativeSelect
              value={draft.type}
              onChange={(value) => set("type", value)}
              options={typeOptions}
              clearable={false}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.slug_or_url", "Slug / URL")}>
            <Input value={draft.slug} onChange={(event) => set("slug", event.target.value)} />
          </FormField>
          <FormField className="col-md-4" label={t("label.icon_example", "Icon (e.g. fas fa-home)")}>
            <Input value={draft.icon} onChange={(event) => set("icon", event.target.value)} />
          </FormField>
          <FormField className="col-md-4" label={t("label.order", "Order")}>
            <NumberInput value={draft.menuOrder} onChange={(event) => set("menuOrder", event.target.value)} />
          </FormField>
          <div className="col-md-4 d-flex align-items-end mb-3">
            <Checkbox
              label={t("label.active", "Active")}
              checked={draft.isActive}
              onChange={(event) => set("isActive", event.target.checked)}
            />
          </div>
        </div>
        <div className="d-flex gap-2">
          <Button variant="primary" onClick={save} disabled={change.isPending}>
            {draft.id === null ? t("label.add", "Add") : t("label.update", "Update")}
          </Button>
          {draft.id !== null ? (
            <Button variant="secondary" onClick={() => setDraft(newDraft())}>
              {t("label.cancel", "Cancel")}
            </Button>
          ) : null}
        </div>
      </div>
    </>
  );
}
