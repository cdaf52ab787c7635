console.log("brand-shell: pending");
