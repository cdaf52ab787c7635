import { useTranslation } from "react-i18next";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Switch } from "../../../foundation/ui/Switch";
import { uploadCarouselImage } from "../api/stores";
import type { StoreTabProps } from "./formProps";
import { SaveFirstNote } from "./SaveFirstNote";
import { StoreImageField } from "./StoreImageField";
import { NumberInput } from "../../../foundation/ui/NumberInput";

const slots = [1, 2, 3, 4, 5] as const;

const textOf = (value: unknown) =>
  typeof value === "string" ? value : typeof value === "number" ? String(value) : "";

/** Up to five slides across the top of the store's home page. */
export function CarouselTab({ values, update, storeId }: StoreTabProps) {
  const { t } = useTranslation();
  const carousel = values.carousel;
  const set = (key: string, value: unknown) =>
    update((current) => ({ ...current, carousel: { ...current.carousel, [key]: value } }));
  const count = (key: string, label: string) => (
    <FormField className="col-sm-4" label={label}>
      <NumberInput
        min={1}
        max={5}
        value={textOf(carousel[key])}
        whole
        onValueChange={(value) => set(key, value ?? "")}
      />
    </FormField>
  );

  return (
    <div>
      <p className="text-body-secondary">
        {t("label.carousel_intro", "Up to five slides that rotate across the top of the home page.")}
      </p>
      {storeId === null ? <SaveFirstNote /> : null}
      <Switch
        label={t("label.show_the_carousel", "Show the carousel")}
        checked={values.storeSettings.isCarousel}
        onChange={(event) =>
          update((current) => ({
            ...current,
            storeSettings: { ...current.storeSettings, isCarousel: event.target.checked },
          }))
        }
      />
      <div className="row g-3 my-2">
        {slots.map((slot) => {
          const image = textOf(carousel[`image${slot}`]);
          return (
            <div key={slot} className="col-md-6 col-xl-4">
              <div className="card h-100">
                <div className="card-header d-flex align-items-center">
                  <span className="me-auto fw-medium">
                    {t("label.slide", "Slide")} {slot}
                  </span>
                  <Switch
                    inline
                    label={t("label.active", "Active")}
                    checked={carousel[`isActiveImage${slot}`] === true}
                    onChange={(event) => set(`isActiveImage${slot}`, event.target.checked)}
                  />
                </div>
                <div className="card-body">
                  <StoreImageField
                    label={t("label.picture", "Picture")}
                    url={image === "" ? null : `/storage/store/image/${encodeURIComponent(image)}`}
                    emptyText={t("label.no_image", "No image")}
                    disabled={storeId === null}
                    upload={async (file) => {
                      if (storeId === null) return;
                      const answer = await uploadCarouselImage(storeId, slot, file);
                      set(`image${slot}`, answer.name);
                    }}
                  />
                  <FormField label={t("label.caption_text", "Caption text")}>
                    <Input
                      value={textOf(carousel[`text${slot}`])}
                      onChange={(event) => set(`text${slot}`, event.target.value)}
                    />
                  </FormField>
                </div>
              </div>
            </div>
          );
        })}
      </div>
      <div className="row g-3">
        <FormField className="col-sm-4" label={t("label.border_color", "Border color")}>
          <Input
            value={textOf(carousel.borderColor)}
            placeholder={t("label.color_placeholder", "#rrggbb or color name")}
            onChange={(event) => set("borderColor", event.target.value)}
          />
        </FormField>
        {count("showImages", t("label.images_to_show", "Images to show"))}
        {count("scrollImages", t("label.images_to_scroll", "Images to scroll"))}
      </div>
      <Switch
        label={t("label.show_arrows", "Show arrows")}
        checked={carousel.showArrows === true}
        onChange={(event) => set("showArrows", event.target.checked)}
      />
      <Switch
        label={t("label.show_dots", "Show dots")}
        checked={carousel.showDots === true}
        onChange={(event) => set("showDots", event.target.checked)}
      />
    </div>
  );
}
