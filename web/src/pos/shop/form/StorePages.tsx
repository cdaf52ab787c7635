import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useParams, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { fieldErrorsOfFailure } from "../../../foundation/api/fieldErrors";
import { usePageTitle } from "../../../foundation/navigation/PageTitleContext";
import { RecordNotFound } from "../../../foundation/navigation/RecordNotFound";
import { isNotFound } from "../../../foundation/api/apiError";
import { openSafeLink } from "../../../foundation/safety/openSafeLink";
import { Button } from "../../../foundation/ui/Button";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  storeFormOptionsQuery,
  storeQuery,
  useCreateStore,
  useSaveStore,
  type StoreOptions,
  type StoreRecord,
} from "../api/stores";
import {
  emptyStore,
  storeBody,
  storeFormValues,
  type StoreFormValues,
  type StoreTab,
} from "../model/storeForm";
import { StoreForm, storeFormId } from "./StoreForm";

const listPath = "/shop/stores";

type Failure = { message: string | null; errors: Record<string, string> };
const noFailure: Failure = { message: null, errors: {} };

function SaveButton({ saving }: { saving: boolean }) {
  const { t } = useTranslation();
  return (
    <Button type="submit" form={storeFormId} variant="primary" disabled={saving}>
      {saving ? t("label.saving", "Saving…") : t("label.save", "Save")}
    </Button>
  );
}

/** A new store: the same form, saved first before images, the carousel and the menu. */
export function StoreCreatePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(storeFormOptionsQuery());
  const create = useCreateStore();
  const [values, setValues] = useState<StoreFormValues>(emptyStore);
  const [tab, setTab] = useState<StoreTab>("general");
  const [failure, setFailure] = useState<Failure>(noFailure);

  const save = () => {
    setFailure(noFailure);
    create.mutate(storeBody(values, false), {
      onSuccess: (id) => {
        flash.success("store_create_success", "Store created successfully.");
        if (id === null) void navigate({ to: listPath });
        else void navigate({ to: "/shop/stores/$id/edit", params: { id } });
      },
      onError: (error) => {
        const message =
          error.message || t("label.store_create_failed", "Could not create the store. Please try again.");
        flash.toast.error(message);
        setFailure({ message, errors: fieldErrorsOfFailure(error) });
      },
    });
  };

  return (
    <>
      <RecordHeader back={{ to: listPath }} actions={<SaveButton saving={create.isPending} />} />
      {options.error ? <div className="alert alert-danger">{options.error.message}</div> : null}
      {options.isPending ? <p className="text-body-secondary">{t("label.loading", "Loading…")}</p> : null}
      {options.data ? (
        <StoreForm
          values={values}
          onChange={setValues}
          options={options.data}
          storeId={null}
          record={null}
          tab={tab}
          onTab={setTab}
          onSubmit={save}
          failure={failure.message}
          errors={failure.errors}
        />
      ) : null}
    </>
  );
}

/** An existing store's settings, with the tab kept in the address. */
export function StoreEditPage() {
  const { t } = useTranslation();
  const { id } = useParams({ from: "/shop/stores/$id/edit" });
  const store = useQuery(storeQuery(id));
  if (store.error) {
    if (isNotFound(store.error))
      return <RecordNotFound record={t("label.store", "Store")} backTo={listPath} />;
    return <div className="alert alert-danger">{store.error.message}</div>;
  }
  if (store.data === undefined) return <LoadingStore />;
  const { store: record, ...options } = store.data;
  return <StoreEditor key={id} record={record} options={options} />;
}

function LoadingStore() {
  const { t } = useTranslation();
  usePageTitle(t("label.edit_store", "Edit store"));
  return <p className="text-body-secondary">{t("label.loading", "Loading…")}</p>;
}

function StoreEditor({ record, options }: { record: StoreRecord; options: StoreOptions }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const search = useSearch({ from: "/shop/stores/$id/edit" });
  const save = useSaveStore(record.id);
  const [values, setValues] = useState<StoreFormValues>(() => storeFormValues(record));
  const [failure, setFailure] = useState<Failure>(noFailure);
  const tab = search.tab ?? "general";
  const name = values.siteName.trim() !== "" ? values.siteName : t("label.unnamed", "(unnamed)");

  const changeTab = (next: StoreTab) =>
    void navigate({ to: ".", search: (previous) => ({ ...previous, tab: next }), replace: true });
  const submit = () => {
    setFailure(noFailure);
    save.mutate(storeBody(values, true), {
      onSuccess: () => flash.success("store_update_success", "Store updated successfully."),
      onError: (error) => {
        const message =
          error.message || t("label.store_update_failed", "Could not update the store. Please try again.");
        flash.toast.error(message);
        setFailure({ message, errors: fieldErrorsOfFailure(error) });
      },
    });
  };

  return (
    <>
      <RecordHeader
        back={{ to: listPath }}
        label={null}
        recordName={t("label.store_title", "Store — {{name}}", { name })}
        actions={
          <>
            {record.url !== null ? (
              <Button
                variant="secondary"
                onClick={() => void openSafeLink(record.url, { schemes: ["http", "https"] })}
              >
                {t("label.view_store", "View store")}
              </Button>
            ) : null}
            <Link
              to="/shop/stores/$storeId/orders"
              params={{ storeId: record.id }}
              className="btn btn-secondary"
            >
              {t("label.orders", "Orders")}
            </Link>
            <SaveButton saving={save.isPending} />
          </>
        }
      />
      <StoreForm
        values={values}
        onChange={setValues}
        options={options}
        storeId={record.id}
        record={record}
        tab={tab}
        onTab={changeTab}
        onSubmit={submit}
        failure={failure.message}
        errors={failure.errors}
      />
    </>
  );
}
