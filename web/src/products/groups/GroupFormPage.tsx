import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { RichTextEditor } from "../../foundation/ui/RichTextEditor";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { groupQuery, useSaveGroup, type GroupBody } from "../api/productGroups";
import { taxCodeOptionsQuery } from "../api/taxCodeOptions";
import { groupColumnDefaults } from "./groupColumns";
import { GroupColumnsCard } from "./GroupColumnsCard";
import { GroupLinesEditor } from "./GroupLinesEditor";
import { GroupSummaryCard } from "./GroupSummaryCard";
import { productGroupTotals } from "./groupTotals";

export type GroupFormPageProps = { groupId?: string };

const emptyGroup: GroupBody = {
  name: "",
  articleCode: "",
  productGroupNumber: "",
  description: null,
  useMargin: false,
  isImploded: false,
  lines: [],
  columns: groupColumnDefaults,
};

/** Create or edit a product group: its fields, display columns, members and sums. */
export function GroupFormPage({ groupId }: GroupFormPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const { term } = useTaxTerm();
  const editing = groupId !== undefined;
  const stored = useQuery({ ...groupQuery(groupId ?? ""), enabled: editing });
  const taxCodes = useQuery(taxCodeOptionsQuery()).data ?? [];
  const save = useSaveGroup(groupId);
  const [draft, setDraft] = useState<GroupBody | null>(null);

  const loaded: GroupBody | null = editing
    ? stored.data
      ? {
          name: stored.data.group.name ?? "",
          articleCode: stored.data.group.articleCode ?? "",
          productGroupNumber: stored.data.group.productGroupNumber ?? "",
          description: stored.data.group.description,
          useMargin: stored.data.group.useMargin,
          isImploded: stored.data.group.isImploded,
          lines: stored.data.lines,
          columns: stored.data.group.columns,
        }
      : null
    : emptyGroup;
  // What the user changed stays until it is saved; a refetch never replaces it.
  const shown = draft ?? loaded;

  if (editing && stored.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{stored.error.message}</Alert>
      </div>
    );
  if (shown === null)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;

  const change = (patch: Partial<GroupBody>) => setDraft({ ...shown, ...patch });
  const totals = productGroupTotals(shown.lines, taxCodes);
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/product-group" }}
        recordName={
          editing ? (stored.data?.group.name ?? "") : t("label.new_product_group", "New product group")
        }
      />
      {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          save.mutate(shown, {
            onSuccess: () => {
              setDraft(null);
              if (editing)
                flash.success("product_group_success_update", "Product group successfully updated.");
              else flash.success("product_group_success_create", "Product group successfully created.");
              void navigate({ to: "/product-group" });
            },
          });
        }}
      >
        <div className="row g-3">
          <div className="col-xl-5">
            <div className="card mb-3">
              <div className="card-body">
                <FormField label={t("label.name", "Name")} required>
                  <Input value={shown.name} onChange={(event) => change({ name: event.target.value })} />
                </FormField>
                <div className="row g-2">
                  <div className="col">
                    <FormField label={t("label.article_code", "Article code")}>
                      <Input
                        value={shown.articleCode}
                        onChange={(event) => change({ articleCode: event.target.value })}
                      />
                    </FormField>
                  </div>
                  <div className="col">
                    <FormField label={t("label.group_number", "Group number")}>
                      <Input
                        value={shown.productGroupNumber}
                        onChange={(event) => change({ productGroupNumber: event.target.value })}
                      />
                    </FormField>
                  </div>
                </div>
                <div className="mb-3">
                  <RichTextEditor
                    label={t("label.description", "Description")}
                    placeholder={t("label.description", "Description")}
                    rows={3}
                    value={shown.description}
                    onChange={(description) => change({ description })}
                  />
                </div>
                <Switch
                  label={t("label.use_margin_pricing", "Use margin pricing")}
                  checked={shown.useMargin}
                  onChange={(event) => change({ useMargin: event.target.checked })}
                />
                <Switch
                  label={t("label.imploded_collapse", "Imploded (collapse lines on document)")}
                  checked={shown.isImploded}
                  onChange={(event) => change({ isImploded: event.target.checked })}
                />
              </div>
            </div>
            <GroupColumnsCard
              columns={shown.columns}
              taxTerm={term}
              onChange={(columns) => change({ columns })}
            />
          </div>
          <div className="col-xl-7">
            <GroupLinesEditor
              lines={shown.lines}
              totals={totals}
              taxCodes={taxCodes}
              taxTerm={term}
              onChange={(lines) => change({ lines })}
            />
            <GroupSummaryCard totals={totals} useMargin={shown.useMargin} taxTerm={term} />
          </div>
        </div>
        <button
          type="submit"
          className="btn btn-primary"
          disabled={save.isPending || shown.name.trim() === ""}
        >
          {save.isPending
            ? t("label.saving", "Saving…")
            : editing
              ? t("label.save_changes", "Save changes")
              : t("label.create", "Create")}
        </button>
      </form>
    </div>
  );
}
