import type { MenuItem } from "../foundation/navigation/menuTypes";

export const emailDesignsSetting: MenuItem = {
  label: "Email Designs",
  icon: "fa-envelope-open",
  to: "/settings/email-designs",
};
